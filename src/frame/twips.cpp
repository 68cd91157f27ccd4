#include "frame/twips.h"
