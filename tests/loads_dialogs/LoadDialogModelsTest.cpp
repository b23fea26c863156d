// The models of the load-assumption pages, without a window.
#include <gtest/gtest.h>
