#include "quiz/report.h"
