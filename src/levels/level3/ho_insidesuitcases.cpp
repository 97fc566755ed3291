#include "levels/level3/ho_insidesuitcases.h"
