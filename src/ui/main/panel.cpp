#include "ui/main/panel.h"
