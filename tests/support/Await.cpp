#include "tests/support/Await.h"
