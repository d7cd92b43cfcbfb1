#pragma once
// What the CPU the game runs on can do beyond the instructions every build assumes, asked once at
// run time: one build serves machines with and without AVX2.
namespace platform {

inline bool CpuHasAvx2() {
#if defined(__x86_64__)
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    return hasAvx2;
#else
    return false;
#endif
}

}  // namespace platform
