// Fixed-capacity arrays indexed as the engine's formulas are written (from 1 unless
// a record says otherwise), and blank-padded fixed-length texts. Both are plain
// trivially copyable storage, so the model records built from them can live in
// static storage and be cleared with one memset at run start.
//
// Indices are bounds-checked when QUARN_BOUNDS_CHECK is defined (debug and sanitizer
// builds): an overrun aborts with the array's bounds instead of corrupting memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace quarn {

#ifdef QUARN_BOUNDS_CHECK
inline constexpr bool k_CheckBounds = true;
#else
inline constexpr bool k_CheckBounds = false;
#endif

// Stops the process on an index outside [lo, hi]; only reached in checked builds.
[[noreturn]] inline void Index_Out_Of_Bounds(long index, long lo, long hi) {
    std::fprintf(stderr, "quarn: array index %ld outside %ld..%ld\n", index, lo, hi);
    std::abort();
}

inline void Check_Index(long index, long lo, long hi) {
    if constexpr (k_CheckBounds) {
        if (index < lo || index > hi) Index_Out_Of_Bounds(index, lo, hi);
    }
}

// One-dimensional array of N entries indexed Lo .. Lo + N - 1.
template <class T, int N, int Lo = 1>
struct Arr1 {
    static constexpr int lo = Lo;
    static constexpr int hi = Lo + N - 1;
    T v[N];

    T& operator()(int i) { Check_Index(i, lo, hi); return v[i - Lo]; }
    const T& operator()(int i) const { Check_Index(i, lo, hi); return v[i - Lo]; }
    void Fill(const T& x) { std::fill(v, v + N, x); }
};

// Two-dimensional array, first index Lo1 .. Lo1 + N1 - 1, second Lo2 .. Lo2 + N2 - 1.
template <class T, int N1, int N2, int Lo1 = 1, int Lo2 = 1>
struct Arr2 {
    static constexpr int hi1 = Lo1 + N1 - 1;
    static constexpr int hi2 = Lo2 + N2 - 1;
    T v[N1 * N2];

    T& operator()(int i, int j) { return v[Offset(i, j)]; }
    const T& operator()(int i, int j) const { return v[Offset(i, j)]; }
    void Fill(const T& x) { std::fill(v, v + N1 * N2, x); }

  private:
    static std::size_t Offset(int i, int j) {
        Check_Index(i, Lo1, hi1);
        Check_Index(j, Lo2, hi2);
        return static_cast<std::size_t>(i - Lo1) * N2 + static_cast<std::size_t>(j - Lo2);
    }
};

// Three-dimensional array indexed from 1 in every dimension.
template <class T, int N1, int N2, int N3>
struct Arr3 {
    T v[N1 * N2 * N3];

    T& operator()(int i, int j, int k) { return v[Offset(i, j, k)]; }
    const T& operator()(int i, int j, int k) const { return v[Offset(i, j, k)]; }
    void Fill(const T& x) { std::fill(v, v + N1 * N2 * N3, x); }

  private:
    static std::size_t Offset(int i, int j, int k) {
        Check_Index(i, 1, N1);
        Check_Index(j, 1, N2);
        Check_Index(k, 1, N3);
        return (static_cast<std::size_t>(i - 1) * N2 + static_cast<std::size_t>(j - 1)) * N3 +
               static_cast<std::size_t>(k - 1);
    }
};

// A blank-padded text of exactly N characters. A cleared (all-zero) text reads as blanks.
template <int N>
struct Text {
    static constexpr int length = N;
    char c[N];

    // Stores s cut to N characters and blank-padded.
    void Set(std::string_view s) {
        const std::size_t n = std::min<std::size_t>(s.size(), N);
        std::copy(s.begin(), s.begin() + n, c);
        std::fill(c + n, c + N, ' ');
    }
    // All N characters, blank-padded.
    std::string Str() const {
        std::string s(c, N);
        std::replace(s.begin(), s.end(), '\0', ' ');
        return s;
    }
    // All N characters as stored: a NUL that Set took from its text stays a NUL.
    std::string_view Chars() const { return {c, N}; }
    // The text without trailing blanks.
    std::string Trimmed() const {
        std::string s = Str();
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    }
    // Character i (from 0) as the text reads: a cleared character is a blank.
    char At(int i) const { return Read_As(c[i]); }
    bool Is_Blank() const {
        return std::all_of(c, c + N, [](char ch) { return Read_As(ch) == ' '; });
    }
    // Equal to s, trailing blanks of both aside: Trimmed() == s without trailing blanks,
    // compared in place.
    bool operator==(std::string_view s) const {
        const std::string_view t = Trim_Right(s);
        if (t.size() > static_cast<std::size_t>(N)) return false;
        for (std::size_t i = 0; i < t.size(); ++i)
            if (Read_As(c[i]) != t[i]) return false;
        return std::all_of(c + t.size(), c + N, [](char ch) { return Read_As(ch) == ' '; });
    }

  private:
    // A cleared character reads as a blank.
    static char Read_As(char ch) { return ch == '\0' ? ' ' : ch; }
    static std::string_view Trim_Right(std::string_view s) {
        const std::size_t e = s.find_last_not_of(' ');
        return e == std::string_view::npos ? std::string_view{} : s.substr(0, e + 1);
    }
};

}  // namespace quarn
