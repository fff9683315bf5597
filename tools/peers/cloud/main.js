// Cloud functions of the test back end. Nothing is sent anywhere: each call is recorded in
// memory and echoed back, so tests can see what arrived.
const calls = { sendEmail: [], saveChildResults: [] };

Parse.Cloud.define('sendEmail', (request) => {
  const entry = { email: request.params.email };
  calls.sendEmail.push(entry);
  return { recorded: entry, count: calls.sendEmail.length };
});

Parse.Cloud.define('saveChildResults', (request) => {
  const { name, age, sex } = request.params;
  const entry = { name, age, sex };
  calls.saveChildResults.push(entry);
  return { recorded: entry, count: calls.saveChildResults.length };
});
