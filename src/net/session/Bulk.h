#pragma once

#include <deque>
#include <vector>

#include "net/wire/CMessage.h"

/// What to send for a queue of messages: those not yet numbered go into bulk messages of about `maxLength` bytes of
/// frames. The last one goes alone where it would start a bulk, and so do system messages, bulks and resends.
std::vector<CMessage> PackIntoBulks(std::deque<CMessage> queue, size_t maxLength);

/// The frames inside a bulk message, or just the message when it is not one. Throws `NetError` on a damaged bulk, and
/// on one whose frames need more memory than its budget affords; they share it, one at a time.
std::vector<CMessage> UnpackBulk(CMessage message);
