/*
 * The program's one BindingState, every field at its declared default.
 */
#include "binding_state.h"

BindingState bindingState;
