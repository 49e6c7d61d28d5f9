// The page's dialogs behave as the window's: Enter presses the default
// button (Go, Open, OK, Close) wherever the keys are but on another button,
// Escape cancels, Cancel closes.

// Opens a dialog afresh: Escape leaves no answer of an earlier opening.
export function openDialog(box) {
  box.returnValue = '';
  box.showModal();
}

export function wireDialogs() {
  for (const box of document.querySelectorAll('dialog')) {
    box.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      const button = box.querySelector('button.default');
      // Enter on another button is that button's; on the default one it is
      // pressed here too, as a browser may leave a key from a script alone.
      if (button === null || (event.target instanceof HTMLButtonElement && event.target !== button)) return;
      event.preventDefault();
      button.click();
    });
    for (const cancel of box.querySelectorAll('button.cancel')) {
      cancel.addEventListener('click', () => box.close('cancel'));
    }
  }
}
