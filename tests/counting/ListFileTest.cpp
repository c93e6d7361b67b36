// Punctuation list files, list names and typed rows.
#include <gtest/gtest.h>

#include <string>

#include "counting/ListFile.h"

namespace {

using CodeList = std::vector<std::int32_t>;

// Each code is written as four big-endian bytes, with no header or count, so six codes give 24
// bytes; 8230 (0x2026), for example, becomes 00 00 20 26. The list also holds 0 and 0x10FFFF, the
// two ends of the accepted range, and it is not sorted, so the order must survive the round trip.
TEST(ListFile, GoldenBytesAndRoundTrip) {
  const CodeList codes{33, 8230, 12288, 0, 0x10FFFF, 0x1F600};
  const std::string bytes = SerializeListFile(codes);
  // The explicit length of 24 is needed because the literal holds zero bytes, and building the
  // string from the pointer alone would stop at the first of them.
  const std::string golden(
      "\x00\x00\x00\x21"
      "\x00\x00\x20\x26"
      "\x00\x00\x30\x00"
      "\x00\x00\x00\x00"
      "\x00\x10\xFF\xFF"
      "\x00\x01\xF6\x00",
      24);
  EXPECT_EQ(bytes, golden);
  const ListFileParse back = ParseListFile(bytes);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.codes, codes);

  // An empty list and an empty file are the same thing. An empty file parses as a successful,
  // empty list rather than as an error.
  EXPECT_EQ(SerializeListFile({}), "");
  const ListFileParse empty = ParseListFile("");
  EXPECT_TRUE(empty.ok());
  EXPECT_TRUE(empty.codes.empty());
}

// One refused file: a label for the test name, the bytes, and the error the parse must report.
struct CorruptCase {
  const char* what;
  std::string bytes;
  ListFileError error;
  // A file of that many zero bytes instead, made by the test itself: a case
  // holding megabytes would be copied at every start of the program, and
  // each case runs in a process of its own.
  std::size_t zeros = 0;
};

class ListFileCorrupt : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(ListFileCorrupt, IsRefusedWhole) {
  const CorruptCase& c = GetParam();
  // A non-zero zeros field replaces bytes with a generated run of zero bytes. Code 0 is itself
  // valid, so that file can be refused only for its size.
  const ListFileParse parsed = ParseListFile(c.zeros ? std::string(c.zeros, '\0') : c.bytes);
  EXPECT_EQ(parsed.error, GetParam().error);
  EXPECT_TRUE(parsed.codes.empty());  // nothing half-read comes back
}

// BadLength covers a length that is not a multiple of four. BadCode covers a value read as a
// signed 32-bit negative, one past 0x10FFFF, or either end of the surrogate range 0xD800 to
// 0xDFFF. TooLarge is checked on a file that would otherwise parse as valid.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListFileCorrupt,
    ::testing::Values(
        CorruptCase{"one byte", std::string("\x00", 1), ListFileError::BadLength},
        CorruptCase{"a code and two bytes", std::string("\x00\x00\x00\x21\x00\x00", 6), ListFileError::BadLength},
        CorruptCase{"negative", std::string("\x00\x00\x00\x21\xFF\xFF\xFF\xFF", 8), ListFileError::BadCode},
        CorruptCase{"past U+10FFFF", std::string("\x00\x11\x00\x00", 4), ListFileError::BadCode},
        CorruptCase{"surrogate", std::string("\x00\x00\xD8\x00", 4), ListFileError::BadCode},
        CorruptCase{"last surrogate", std::string("\x00\x00\xDF\xFF", 4), ListFileError::BadCode},
        CorruptCase{"too large", "", ListFileError::TooLarge, kMaxListFileBytes + 4}),
    [](const auto& info) {
      // Test parameter names may hold only letters, digits and underscores, so every other
      // character becomes '_'; "past U+10FFFF" becomes "past_U_10FFFF".
      std::string n = info.param.what;
      for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

struct ListNameCase {
  std::string name;
  ListNameError error;
};

class ListNameCheck : public ::testing::TestWithParam<ListNameCase> {};

TEST_P(ListNameCheck, Table) {
  // The existing names include a dotted name and an accented name, so the InUse cases below test
  // comparison beyond ASCII case.
  const std::vector<fw::String> existing{"Courante", ".cache", "Été"};
  EXPECT_EQ(CheckListName(GetParam().name, "", existing), GetParam().error) << GetParam().name;
}

// Reserved names are matched in any case and with accents ("DÉFAUT"), while "Enregistrer" and
// "supprimer" stay free. "../x" reports LeadingDot, not BadCharacter, so the dot check comes
// first. 255 characters are accepted and 256 are TooLong. "courante" and "été" collide with
// "Courante" and "Été" without regard to case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListNameCheck,
    ::testing::Values(
        ListNameCase{"Ma liste", ListNameError::None}, ListNameCase{"Enregistrer", ListNameError::None},
        ListNameCase{"supprimer", ListNameError::None}, ListNameCase{"a.b", ListNameError::None},
        ListNameCase{std::string(255, 'n'), ListNameError::None}, ListNameCase{"", ListNameError::Empty},
        ListNameCase{".", ListNameError::Reserved}, ListNameCase{"..", ListNameError::Reserved},
        ListNameCase{"Default", ListNameError::Reserved}, ListNameCase{"défaut", ListNameError::Reserved},
        ListNameCase{"DÉFAUT", ListNameError::Reserved}, ListNameCase{".cachée", ListNameError::LeadingDot},
        ListNameCase{"../x", ListNameError::LeadingDot}, ListNameCase{"a/b", ListNameError::BadCharacter},
        ListNameCase{"/etc", ListNameError::BadCharacter}, ListNameCase{"a\tb", ListNameError::BadCharacter},
        ListNameCase{"a\nb", ListNameError::BadCharacter}, ListNameCase{"a\x7F", ListNameError::BadCharacter},
        ListNameCase{"a\xC2\x85", ListNameError::BadCharacter},  // U+0085, a C1 control
        ListNameCase{"a\xFF", ListNameError::BadCharacter},      // not UTF-8
        ListNameCase{std::string(256, 'n'), ListNameError::TooLong},
        ListNameCase{std::string(300, 'n'), ListNameError::TooLong}, ListNameCase{"courante", ListNameError::InUse},
        ListNameCase{"été", ListNameError::InUse}));

// A name held by an item that is no list is refused as such, in any case; a
// list of that name too wins over it.
TEST(ListNameCheck, ANameHeldByAnItemThatIsNoListSaysSo) {
  // "Double" is a list and "double" an item that is not one; they differ only in case.
  const std::vector<fw::String> items{"Courante", "Dossier", "tube", "Double", "double"};
  const std::vector<fw::String> notLists{"Dossier", "tube", "double"};
  EXPECT_EQ(CheckListName("Dossier", "", items, notLists), ListNameError::NotAList);
  EXPECT_EQ(CheckListName("TUBE", "", items, notLists), ListNameError::NotAList);
  // A name matching both a list and an item that is not a list reports InUse, as the "double" case
  // shows, so the list match takes priority over NotAList.
  EXPECT_EQ(CheckListName("courante", "", items, notLists), ListNameError::InUse);
  EXPECT_EQ(CheckListName("double", "", items, notLists), ListNameError::InUse);
}

// The second argument names the built-in list. A name equal to it is Reserved, and the same name
// is free when that argument is empty.
TEST(ListNameCheck, TheBuiltInListsNameIsReserved) {
  EXPECT_EQ(CheckListName("Standard", "Standard", {}), ListNameError::Reserved);
  EXPECT_EQ(CheckListName("Standard", "", {}), ListNameError::None);
}

// The two cells as typed, and the code ValidateRow must return, or nullopt when the row is
// refused.
struct RowCase {
  std::string character;
  std::string code;
  std::optional<std::int32_t> expected;
};

class RowValidation : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowValidation, Table) {
  EXPECT_EQ(ValidateRow(GetParam().character, GetParam().code), GetParam().expected)
      << "'" << GetParam().character << "' '" << GetParam().code << "'";
}

// Leading zeros are accepted ("0044" gives 44), and so is the NUL character with code 0. The code
// cell must be plain digits with no sign or space. Both cells must name the same character. Values
// past 0x10FFFF, surrogates, invalid UTF-8 and numbers that overflow are all refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowValidation,
    ::testing::Values(RowCase{"a", "97", 97}, RowCase{",", "0044", 44}, RowCase{"\U0010FFFF", "1114111", 0x10FFFF},
                      RowCase{"\U0001F600", "128512", 0x1F600}, RowCase{std::string("\0", 1), "0", 0},
                      RowCase{"", "97", std::nullopt},                   // no character
                      RowCase{"ab", "97", std::nullopt},                 // two characters
                      RowCase{"a", "", std::nullopt},                    // no code
                      RowCase{"a", "97a", std::nullopt},                 // letters after the digits
                      RowCase{"a", " 97", std::nullopt},                 // not only digits
                      RowCase{"a", "-97", std::nullopt},                 //
                      RowCase{"a", "98", std::nullopt},                  // the cells disagree
                      RowCase{"\xEF\xBF\xBD", "1114112", std::nullopt},  // past the last code point
                      RowCase{"\xEF\xBF\xBD", "55296", std::nullopt},    // a surrogate
                      RowCase{"\xFF", "65533", std::nullopt},            // invalid UTF-8 is no character
                      RowCase{"a", "99999999999999999999", std::nullopt}));

// Why a new row is refused, which the window tells the user.
struct RowRefusal {
  const char* label;
  std::string character;
  std::string code;
  RowError expected;
};

class RowRefusals : public ::testing::TestWithParam<RowRefusal> {};

TEST_P(RowRefusals, Table) {
  // The current list already holds 33 ('!') and 97 ('a'), which the Duplicate cases collide with.
  const RowCheck check = CheckRow(GetParam().character, GetParam().code, {33, 97});
  EXPECT_EQ(check.error, GetParam().expected);
  // Only None and Duplicate carry a parsed code. std::stol would throw on the huge-number case, so
  // it runs only inside this check.
  if (check.error == RowError::None || check.error == RowError::Duplicate) {
    EXPECT_EQ(check.code, std::int32_t(std::stol(GetParam().code)));
  }
}

// "0033" is a duplicate because it is compared by value, 33, not by text. An empty character cell
// with a code still gets the code's own verdict, and a number too big for any type counts as
// OutOfRange, not NotACode.
INSTANTIATE_TEST_SUITE_P(Cases, RowRefusals,
                         ::testing::Values(RowRefusal{"new", "b", "98", RowError::None},
                                           RowRefusal{"duplicate", "a", "97", RowError::Duplicate},
                                           RowRefusal{"duplicateByLeadingZeros", "!", "0033", RowError::Duplicate},
                                           RowRefusal{"empty", "", "", RowError::NotACode},
                                           RowRefusal{"twoCharacters", "ab", "97", RowError::NotACode},
                                           RowRefusal{"lettersInTheCode", "", "9x", RowError::NotACode},
                                           RowRefusal{"pastTheLastCodePoint", "", "1114112", RowError::OutOfRange},
                                           RowRefusal{"surrogate", "", "55296", RowError::OutOfRange},
                                           RowRefusal{"hugeNumber", "", "99999999999999999999", RowError::OutOfRange}),
                         [](const auto& info) { return std::string(info.param.label); });

// A code cell is derived from the first character alone ("ab" gives "97"). A code that is a
// surrogate, past the last code point, not all digits or empty gives an empty character cell.
TEST(RowCells, TheOtherCellFollowsTheCellTyped) {
  EXPECT_EQ(CodeCellForCharacter("a"), "97");
  EXPECT_EQ(CodeCellForCharacter("ab"), "97");
  EXPECT_EQ(CodeCellForCharacter(""), "");
  EXPECT_EQ(CharacterCellForCode("33"), "!");
  EXPECT_EQ(CharacterCellForCode("0044"), ",");
  EXPECT_EQ(CharacterCellForCode("55296"), "");
  EXPECT_EQ(CharacterCellForCode("1114112"), "");
  EXPECT_EQ(CharacterCellForCode("97x"), "");
  EXPECT_EQ(CharacterCellForCode(""), "");
}

}  // namespace
