#pragma once

// True when the expression compiles for a pointer r to a T: checks that an interface leaves a member out,
// or that a computed value has no setter.
#define COMPILES(T, expr)                                                                                    \
    ([]<class R>(R* r) {                                                                                     \
        return requires {                                                                                    \
            expr;                                                                                            \
        };                                                                                                   \
    }(static_cast<T*>(nullptr)))
