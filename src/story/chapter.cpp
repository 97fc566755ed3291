#include "story/chapter.h"
