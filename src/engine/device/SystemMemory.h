#pragma once

/// Has the allocator give memory back to the system as soon as large blocks are freed, rather than keep it for later.
///
/// Left to itself, the allocator raises the size from which it maps a block of its own each time such a block is
/// freed, so that a picture's pixels, once the graphics device has let go of them, stay in the heap between smaller
/// blocks that still live; and it keeps what is free at the heap's top for as long as a block that large might follow.
/// A game that opens screen after screen then holds the most it ever held.
void GiveFreedMemoryBack();
