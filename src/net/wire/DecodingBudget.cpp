/*
 * Throws the `NetError` that ends decoding when a charge exceeds what is left.
 */
#include "net/wire/DecodingBudget.h"

#include "net/NetError.h"

void DecodingBudget::Refuse() { throw NetError("decoding the frame needs more memory than its size allows"); }
