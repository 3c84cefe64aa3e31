#pragma once
// Includes a Windows header outside a platform file.
#include <Windows.h>
