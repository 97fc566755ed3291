#include "levels/level3/rm_insidetent.h"
