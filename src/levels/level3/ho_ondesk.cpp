#include "levels/level3/ho_ondesk.h"
