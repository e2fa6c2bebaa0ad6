// Every family's kernel table: the portable set first, the last supported one by
// default, the portable one when asked for nothing faster, none for a made-up name.
#include <gtest/gtest.h>

#include "tests/native/effects/kernel_expectations.h"

namespace effects_test {
namespace {

template <class Kernels>
void expect_table_order(const Kernels& portable) {
  const effects::KernelTable<Kernels>& table = effects::kernel_table<Kernels>();
  const auto supported = table.runnable();
  ASSERT_FALSE(supported.empty());
  EXPECT_EQ(supported.front(), &portable);
  EXPECT_EQ(&table.fastest(effects::fastest_instruction_set), supported.back());
  EXPECT_EQ(&table.fastest(effects::InstructionSet::portable), &portable);
  EXPECT_EQ(table.find("no such kernels"), nullptr);
}

TEST(KernelTables, StartWithThePortablePassesAndUseTheLastSupported) {
  expect_table_order(effects::portable_colour_key_kernels);
  expect_table_order(effects::portable_filter_kernels);
  expect_table_order(effects::portable_magnify_kernels);
  expect_table_order(effects::portable_palette_kernels);
  expect_table_order(effects::portable_rotation_kernels);
  EXPECT_EQ(&effects::kernel_table<effects::RotationKernels>().fastest(effects::InstructionSet::mmx),
            &effects::portable_rotation_kernels)
      << "no MMX rotation: the set below it";
}

}  // namespace
}  // namespace effects_test
