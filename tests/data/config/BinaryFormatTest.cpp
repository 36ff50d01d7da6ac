/*
 * Checks the bytes of config rows and the answer to damaged ones. Readers take either a string
 * with a position that they move along, or a stream; a row cut off or a count that cannot be true
 * ends in std::out_of_range. The two families treat flags and escapes differently, which the last
 * test pins down.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "content/Tables.h"
#include "data/config/BinaryStreams.h"
#include "data/config/rows/AllRows.h"
#include "data/config/rows/BinaryFormat.h"

using namespace Korvel;
using namespace std::string_literals;

namespace {

TEST(BinaryFormat, RowsAreStoredInTheOrderOfTheirClassWhateverTheOrderOfTheSheet) {
  content::Report report;
  const auto sheet =
      content::Sheet::FromCsv(InfoOf<AttributeConfig>(), "id,percent,icon,sub_id,score\n7,1.5,ab,2,-1", report);
  EXPECT_TRUE(report.IsClean());
  // Numbers are four bytes, low byte first: one row, id 7, sub_id 2, then "ab" behind its length.
  // The two zero values belong to members without a column in the sheet; 1.5 is 0x3FC00000 as a
  // float.
  EXPECT_EQ(sheet.ToBinary(),
            "\1\0\0\0"
            "\7\0\0\0"
            "\2\0\0\0"
            "\2\0\0\0ab"
            "\0\0\0\0"
            "\0\0\0\0"
            "\0\0\xC0\x3F"
            "\xFF\xFF\xFF\xFF"s);
}

TEST(BinaryFormat, ARowCutAnywhereIsAnError) {
  JobConfig job;
  job.state = {"idle", "rest"};
  std::string bytes;
  job.Write(bytes);

  for (size_t length = 0; length < bytes.size(); ++length) {
    int position = 0;
    EXPECT_THROW(JobConfig().Serialize(bytes.substr(0, length), position), std::out_of_range) << length;
  }
  JobConfig copy;
  int position = 0;
  copy.Serialize(bytes, position);
  EXPECT_EQ(copy.state, job.state);
}

TEST(BinaryFormat, ADamagedCountIsRefusedBeforeAnythingIsAllocated) {
  for (const std::string& count : {"\xFF\xFF\xFF\x7F"s, "\xFF\xFF\xFF\xFF"s}) {
    int position = 0;
    EXPECT_THROW(Util::ReadStringArrayU(count + "data", position), std::out_of_range);
    std::istringstream numbers(count + "data"), text(count + "data");
    EXPECT_THROW(Util::ReadIntArray(numbers), std::out_of_range);
    EXPECT_THROW(Util::ReadString(text), std::out_of_range);
  }
}

TEST(BinaryFormat, StreamsDifferFromTablesInFlagsAndEscapes) {
  std::stringstream stream;
  Util::WriteString(stream, "a\\n%1");
  Util::WriteByte(stream, 2);
  // Five characters become three, as the backslash and n turn into a line feed and %1 into a
  // comma; the length counts the result.
  EXPECT_EQ(stream.str(), "\3\0\0\0a\n,\2"s);
  EXPECT_EQ(Util::ReadString(stream), "a\n,");
  // A 2 is false from a stream but true from a table. This uses up the last byte, so the next read
  // reports the end as -1.
  EXPECT_FALSE(Util::ReadBool(stream));
  EXPECT_EQ(Util::ReadByte(stream), -1);

  int position = 0;
  EXPECT_TRUE(Util::ReadBoolU("\2", position));
}

}  // namespace
