// Standard headers are for everyone.
#include <csignal>
#include <iostream>
