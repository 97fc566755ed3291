#include "levels/level3/rm_evacuationcamp.h"
