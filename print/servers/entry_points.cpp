#include "framework/version_export.h"
