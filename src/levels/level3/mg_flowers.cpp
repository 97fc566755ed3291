#include "levels/level3/mg_flowers.h"
