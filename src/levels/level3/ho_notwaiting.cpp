#include "levels/level3/ho_notwaiting.h"
