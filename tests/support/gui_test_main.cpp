#include <gtest/gtest.h>

#include "framework/Testing.h"

int main(int argc, char** argv) {
  fw::testing::InitToolkit(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
