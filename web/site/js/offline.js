// The page as an installed, offline app: the service worker (sw.js) keeps the
// site; when a new version of it takes over, the page says so.

export function keepOffline(say) {
  if (!('serviceWorker' in navigator)) return;
  // The first version to take over a page is no news; a later one is.
  let controlled = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (controlled) say('A new version is ready — reload');
    controlled = true;
  });
  navigator.serviceWorker.register('sw.js').catch(() => {
    // Without it the page works as before, only not offline.
  });
}
