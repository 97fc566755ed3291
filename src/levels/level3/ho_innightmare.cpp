#include "levels/level3/ho_innightmare.h"
