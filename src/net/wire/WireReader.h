#pragma once

#include "net/wire/ByteStream.h"
#include "net/wire/DecodingBudget.h"

/// The bytes of a record as decoding reads them, with the budget that what it allocates for them is charged to.
class WireReader : public ByteReader {
public:
    WireReader(ByteView bytes, DecodingBudget& budget) : ByteReader(bytes), m_budget(&budget) {}

    DecodingBudget& Budget() const { return *m_budget; }

private:
    DecodingBudget* m_budget;
};
