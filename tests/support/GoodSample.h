// The simulated device's scenario of a sound compartment at 4 bar: a gas
// that passes every limit of the product, so that a measurement of it ends
// accepted. Shared by the tests that drive whole measurements.
#pragma once

#if PRODUCT_ORVANE
inline const char* const goodSample = "set compartment 4\nset gas.0 99.2\nset gas.1 0.5";
#elif PRODUCT_PELLIX
inline const char* const goodSample = "set compartment 4\nset gas.10 8\nset gas.5 12";
#else
inline const char* const goodSample = "set compartment 4\nset gas.0 0.1\nset gas.5 0.2";
#endif
