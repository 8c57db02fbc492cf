# Per-frame times in milliseconds, one a line (Mesa's HUD with GALLIUM_HUD=frametime and
# GALLIUM_HUD_PERIOD=0), summed up for the frames that start after the first second, which holds
# the loading frames:
# the mean as a frame rate, the 99th percentile and the worst frame with its number.
#   awk -f frame_stats.awk 'DIR/frametime_(ms)'
{
  started = elapsed
  elapsed += $1
  if (started < 1000) next
  times[++n] = $1
  sum += $1
  if ($1 > worst) { worst = $1; worstAt = NR }
}
END {
  if (n == 0) { print "no frames after the first second"; exit }
  # A shell sort, since asort is only in gawk.
  for (i = 1; i <= n; ++i) sorted[i] = times[i]
  m = n
  for (gap = int(m / 2); gap > 0; gap = int(gap / 2))
    for (i = gap + 1; i <= m; ++i)
      for (j = i; j > gap && sorted[j - gap] > sorted[j]; j -= gap) {
        t = sorted[j]; sorted[j] = sorted[j - gap]; sorted[j - gap] = t
      }
  p99 = sorted[int(0.99 * (n - 1)) + 1]
  printf "%.1f fps mean, P99 %.1f ms, worst %.1f ms (frame %d) over %d frames\n", 1000 * n / sum, p99, worst, worstAt, n
}
