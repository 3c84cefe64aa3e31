// A POSIX platform file may.
#include <sys/stat.h>
#include <unistd.h>
