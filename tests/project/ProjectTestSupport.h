#pragma once
// Shared fixtures of the project tests: a private user folder, byte helpers and a table of
// every position class with a filler that sets all its fields to non-default values.
#include "platform/Archive.h"
#include "platform/String.h"
#include "project/Position.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// The project folder of the private user folder (created).
CString TestAuftragDir();

Bytes ConcatBytes(std::initializer_list<Bytes> parts);
Bytes AsciiBytes(const char* s);
Bytes U32Bytes(uint32_t v);
Bytes F64Bytes(double v);
// A text as the archive writes it.
Bytes TextBytes(const CString& s);
// The date as the archive writes it.
Bytes DateBytes(const COleDateTime& d);

// The object record of one position (without class tag).
Bytes RecordOf(const CPosition& p);

// One position class: its name, how to fill it and how to compare two of them.
struct PositionClassCase {
    const char* name;
    const CRuntimeClass* cls;
    // Bytes of the class's own record after the base record, with the filler's data.
    size_t ownBytes;
    std::function<void(CPosition&, int seed)> fill;
    // Adds a failure for every field that differs.
    std::function<void(const CPosition&, const CPosition&)> expectSameFields;
};

const std::vector<PositionClassCase>& PositionClassCases();

// A new position of the case's class, filled with the seed.
std::unique_ptr<CPosition> MakeFilled(const PositionClassCase& c, int seed);
