#include "PopupChoice.h"
