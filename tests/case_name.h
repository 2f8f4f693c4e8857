// Names for the tests of a table of cases: each case's "what", with every
// character other than a letter or a digit written as "_".
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

template <class Case> std::string caseName(const testing::TestParamInfo<Case> &info) {
    std::string name;
    for (char ch : std::string(info.param.what))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}
