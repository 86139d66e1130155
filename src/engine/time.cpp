#include "engine/time.h"
