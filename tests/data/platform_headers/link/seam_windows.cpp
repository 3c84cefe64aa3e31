// A Windows platform file may.
#include <windows.h>
