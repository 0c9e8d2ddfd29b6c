#include "ui/spritecube.h"
