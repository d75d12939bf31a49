// qemu 7.2 takes MAP_FIXED_NOREPLACE for a hint, which costs Wine 40 s at every process start.
enum { kMmap2 = 192, kMunmap = 91, kNoReplace = 0x100000, kExists = 17, kInvalid = 22, kPage = 4096 };
long syscall(long, ...);
int unsetenv(const char*);
int* __errno_location(void);

static void* Fail(int error) {
    *__errno_location() = error;
    return (void*)-1;
}

void* mmap64(void* at, unsigned size, int protection, int flags, int file, long long offset) {
    // The system call takes the offset in pages of 4096 bytes: 8192 becomes 2, while 100 can't be
    // expressed and is refused.
    if (offset & (kPage - 1)) return Fail(kInvalid);
    void* got = (void*)syscall(kMmap2, at, size, protection, flags, file, (unsigned)(offset >> 12));
    // A mapping elsewhere means that the address was taken for a hint. It is undone and reported
    // as an occupied address.
    if (!(flags & kNoReplace) || got == at || got == (void*)-1) return got;
    syscall(kMunmap, got, size);
    return Fail(kExists);
}

__attribute__((constructor)) static void HideFromNativeChildren(void) {
    unsetenv("LD_PRELOAD");
}
