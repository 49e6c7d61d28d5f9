// The checks of a test file, as scripts/test.sh counts them: each prints one
// line "PASS name" or "FAIL name: why", with label (the browser, say) after
// the name where there is one; done() ends the process, failing if any check
// failed.
export function checks(label = '') {
  const after = label ? ` (${label})` : '';
  let failures = 0;
  return {
    async check(name, body) {
      try {
        await body();
        console.log(`PASS ${name}${after}`);
      } catch (error) {
        failures += 1;
        console.log(`FAIL ${name}${after}: ${error.message.split('\n')[0]}`);
      }
    },
    expect(condition, what) {
      if (!condition) throw new Error(what);
    },
    done() {
      process.exit(failures > 0 ? 1 : 0);
    },
  };
}
