#include "lang/lang_text.h"
