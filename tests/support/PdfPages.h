// The pages of a printed PDF file, counted from its bytes.
#pragma once

#include <cctype>
#include <cstddef>
#include <string>

// Its page objects: "/Type /Page", with or without blanks between the two
// names, and not the page tree's "/Type /Pages". A plain search, where a
// regular expression once cost each test program seconds of its build.
inline int PdfPageCount(const std::string& pdf) {
  int pages = 0;
  for (std::size_t at = pdf.find("/Type"); at != std::string::npos; at = pdf.find("/Type", at + 1)) {
    std::size_t name = at + 5;
    while (name < pdf.size() && std::isspace(static_cast<unsigned char>(pdf[name]))) ++name;
    if (pdf.compare(name, 5, "/Page") == 0 && name + 5 < pdf.size() && pdf[name + 5] != 's') ++pages;
  }
  return pages;
}
