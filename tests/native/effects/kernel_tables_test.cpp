// Every family's kernel table: the portable set first, the last supported one by
// default, the portable one when asked for nothing faster, none for a made-up name.
#include <gtest/gtest.h>

#include "tests/native/effects/kernel_expectations.h"

namespace effects_test {
namespace {

template <class Kernels>
void expect_table_order(const KernelFamily<Kernels>& family) {
  const auto supported = family.supported();
  ASSERT_FALSE(supported.empty());
  EXPECT_EQ(supported.front()->set, effects::InstructionSet::portable);
  EXPECT_EQ(&family.fastest(effects::fastest_instruction_set), supported.back());
  EXPECT_EQ(&family.fastest(effects::InstructionSet::portable), &family.portable);
  EXPECT_EQ(family.find("no such kernels"), nullptr);
}

TEST(KernelTables, StartWithThePortablePassesAndUseTheLastSupported) {
  expect_table_order(filter_family);
  expect_table_order(magnify_family);
  expect_table_order(palette_family);
  expect_table_order(rotation_family);
  EXPECT_EQ(&effects::rotation_kernels(effects::InstructionSet::mmx), &effects::portable_rotation_kernels)
      << "no MMX rotation: the set below it";
}

}  // namespace
}  // namespace effects_test
