// A preferences folder that holds thousands of punctuation lists (a copied
// or synced folder), written before the program starts, as they are on a
// user's disk.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <string>

#include "counting/ListFile.h"

namespace many_lists {

inline constexpr int kLists = 10'000;

// The lists, in the punctuation folder of the configuration folder `config`.
inline void WriteLists(const QString& config) {
  const QString lists = QDir(config).filePath("Tessarune32 prefs/ponctuation");
  ASSERT_TRUE(QDir().mkpath(lists));
  const std::string bytes = SerializeListFile({U'.', U',', U'!'});
  for (int i = 0; i < kLists; ++i) {
    QFile f(QDir(lists).filePath(QStringLiteral("Liste %1").arg(i, 5, 10, QChar(u'0'))));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
  }
}

// Both popups that offer the lists, as outside_user's "popups" prints them:
// every list (the built-in list first), and in the punctuation window's
// popup its separator and its two commands for the built-in list.
inline std::string EveryListOffered() {
  return "popups ponctuation=" + std::to_string(kLists + 4) + "|preferences=" + std::to_string(kLists + 1);
}

}  // namespace many_lists
