// Includes a POSIX header outside a platform file.
#include <unistd.h>
