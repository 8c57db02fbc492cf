// The page's offline copy and its updates, run before the game starts. The service worker keeps
// the build; when a newer one has installed, the menus show "a new version is ready" with a
// button that lets it take over and reloads. A run is never reloaded: the note shows only in the
// menus, and the reload happens only on the player's press.
(function () {
  'use strict';
  const note = document.getElementById('update');
  const button = document.getElementById('update-reload');
  // Browsers give service workers to secure pages only (https, or this machine).
  if (!('serviceWorker' in navigator) || !window.isSecureContext || !note || !button) return;
  let waiting = null;
  let inMenus = true;
  let reloading = false;
  const show = function () { note.hidden = !(waiting && inMenus); };
  // The game says whether the menus are up (a run hides the note).
  window.vxOfferUpdate = function (menus) {
    inMenus = menus;
    show();
  };
  // Only a worker arriving while another one runs the page is a new build; the first one is
  // simply the page's offline copy.
  const heard = function (worker) {
    if (worker && navigator.serviceWorker.controller) {
      waiting = worker;
      show();
    }
  };
  const follow = function (worker) {
    if (!worker) return;
    worker.addEventListener('statechange', function () {
      if (worker.state === 'installed') heard(worker);
    });
  };
  button.addEventListener('click', function () {
    if (!waiting || !inMenus) return;
    reloading = true;
    waiting.postMessage('take-over');
  });
  navigator.serviceWorker.addEventListener('controllerchange', function () {
    // Another tab's press reloads that tab only; this one goes on with what it has loaded.
    waiting = null;
    show();
    if (reloading) location.reload();
  });
  navigator.serviceWorker.register('service-worker.js').then(function (registration) {
    heard(registration.waiting);
    follow(registration.installing);
    registration.addEventListener('updatefound', function () { follow(registration.installing); });
    // A page left open for hours, or brought back to the front, looks for a newer build.
    const look = function () { registration.update().catch(function () {}); };
    setInterval(look, 60 * 60 * 1000);
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'visible') look();
    });
  }).catch(function (error) {
    console.warn('vantraxis: no offline copy: ' + error.message);
  });
})();
