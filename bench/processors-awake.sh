# Sourced by the start-up benchmarks: keeps the processors out of their
# deep idle states while the benchmark runs, as latency benchmarks do, by
# asking the kernel for a wake-up latency of 0 us (/dev/cpu_dma_latency; the
# request holds while the file stays open, so until the benchmark ends).
#
# A start-up is mostly round trips between processes: to the X server, and
# under Wine to the wineserver for nearly every window call. On a virtual
# machine an idle processor halts and waits for the host to wake it, which
# made one wineserver round trip cost about 70 us instead of about 6 us and
# put Wine's own start at either about 95 or about 145 ms at random. The
# figures then measured the host's wake-ups more than the programs.
#
# WORDLOOM_BENCH_IDLE=1 leaves the processors free to idle, for figures as an
# idle machine gives them; so does running without the right to open the file.
hold_processors_awake() {
  if [ -n "${WORDLOOM_BENCH_IDLE:-}" ]; then
    echo "processors: free to idle (WORDLOOM_BENCH_IDLE is set)"
  elif [ -w /dev/cpu_dma_latency ] && exec {wake_latency}>/dev/cpu_dma_latency; then
    printf 0 >&"$wake_latency"
    echo "processors: held out of deep idle states while measuring"
  else
    echo "processors: free to idle (/dev/cpu_dma_latency cannot be opened; it needs root)"
  fi
}
