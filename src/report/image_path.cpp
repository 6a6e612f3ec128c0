#include "report/image_path.h"
