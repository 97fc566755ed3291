#include "levels/level3/mg_final.h"
