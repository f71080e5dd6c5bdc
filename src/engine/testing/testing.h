// Everything a screen test needs to drive and read the UI.
#pragma once

#include "engine/testing/driver.h"
#include "engine/testing/inspect.h"
