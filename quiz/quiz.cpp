#include "quiz/quiz.h"
