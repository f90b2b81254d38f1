#pragma once

/// How often the calling thread has used `operator new` so far.
long allocationCount();
