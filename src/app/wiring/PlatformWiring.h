#pragma once

/// Routes consent, push, A/B-test and account-linking messages to the platform services, and ties those services to
/// the account and the tutorial.
void WirePlatform();
