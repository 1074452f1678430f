#pragma once

/// Shows the shop's short-balance notice and keeps the settings popup's switches in step with consent changes.
void WireSettings();
